// A layout's own list of items. See item_list_layout.h.
#include "gui/item_list_layout.h"

namespace dh::gui {

ItemListLayout::~ItemListLayout() {
    for (QLayoutItem* item : items_) delete item;
}

void ItemListLayout::addItem(QLayoutItem* item) {
    items_.push_back(item);
    invalidate();
}

QLayoutItem* ItemListLayout::itemAt(int index) const {
    return index >= 0 && index < int(items_.size()) ? items_[size_t(index)] : nullptr;
}

QLayoutItem* ItemListLayout::takeAt(int index) {
    if (index < 0 || index >= int(items_.size())) return nullptr;
    QLayoutItem* item = items_[size_t(index)];
    items_.erase(items_.begin() + index);
    invalidate();
    return item;
}

}  // namespace dh::gui
