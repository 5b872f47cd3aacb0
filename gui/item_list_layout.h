// A layout that keeps its items in a list of its own, in the order they are
// added, and deletes them with itself; the layouts of this front end that
// place their items by their own rules build on it.
#pragma once
#include <QLayout>

#include <vector>

namespace dh::gui {

class ItemListLayout : public QLayout {
public:
    ItemListLayout() = default;
    ~ItemListLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

protected:
    std::vector<QLayoutItem*> items_;
};

}  // namespace dh::gui
