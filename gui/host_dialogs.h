// The host's own windows: login, choice of company and business year, and
// the first start's question for a new company. They ask and show; checking
// and opening is the caller's, through the `attempt` functions, which return
// "" on success or the reason of the failure. A failure is shown in the
// window, which stays open for another try.
#pragma once
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace dh::gui {

struct LoginFields {
    bool server = false;      // false: embedded file; true: PostgreSQL server
    std::string serverName;   // "host[:port]"
    std::string database;     // server: installation database; embedded: folder
    std::string user;
    std::string password;     // typed, never stored
};

using Attempt = std::function<std::string()>;

// "Prijava": engine, server, database, user, password. Both engines check
// the password; on the embedded engine a note says that the first login of
// an installation without users makes its first user.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    LoginDialog(const LoginFields& initial, std::function<std::string(const LoginFields&)> attempt,
                QWidget* parent = nullptr);
    LoginFields fields() const;
    QString errorText() const;

    QComboBox* engine;
    QLineEdit* server;
    QLineEdit* database;
    QLineEdit* user;
    QLineEdit* password;
    QLabel* note;  // shown for the embedded engine

public slots:
    void accept() override;

private:
    void engineChanged();
    std::function<std::string(const LoginFields&)> attempt_;
    QLabel* error_;
};

// One company offered for choice with the years whose databases exist.
struct CompanyOption {
    std::string base;
    std::string name;
    std::vector<int> years;
};

// "Izbor firme i poslovne godine": a company (one of the list, or a new
// name typed in) and a year.
class CompanyDialog : public QDialog {
    Q_OBJECT
public:
    CompanyDialog(std::vector<CompanyOption> options, const std::string& lastBase, int lastYear,
                  std::function<std::string(const std::string& baseOrName, bool isNew, int year)> attempt,
                  QWidget* parent = nullptr);
    QComboBox* company;
    QSpinBox* year;
    QString errorText() const;

public slots:
    void accept() override;

private:
    void companyChanged();
    std::vector<CompanyOption> options_;
    std::function<std::string(const std::string&, bool, int)> attempt_;
    QLabel* years_;
    QLabel* error_;
};

// "Nova firma": the first start's only question, the company's name and year.
class NewCompanyDialog : public QDialog {
    Q_OBJECT
public:
    NewCompanyDialog(int defaultYear, std::function<std::string(const std::string& name, int year)> attempt,
                     QWidget* parent = nullptr);
    QLineEdit* name;
    QSpinBox* year;
    QString errorText() const;

public slots:
    void accept() override;

private:
    std::function<std::string(const std::string&, int)> attempt_;
    QLabel* error_;
};

}  // namespace dh::gui
