// The host's own windows. See host_dialogs.h.
#include "gui/host_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dh::gui {

namespace {

QLabel* makeErrorLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName("error");
    l->setWordWrap(true);
    l->setStyleSheet("color: #b00020;");
    l->hide();
    return l;
}

void showError(QLabel* l, const std::string& text) {
    l->setText(QString::fromStdString(text));
    l->setVisible(!text.empty());
}

QDialogButtonBox* okCancel(QDialog* d) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->button(QDialogButtonBox::Ok)->setText("&U redu");
    b->button(QDialogButtonBox::Cancel)->setText("&Odustani");
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

QSpinBox* yearBox(QWidget* parent, int value) {
    auto* s = new QSpinBox(parent);
    s->setObjectName("year");
    s->setRange(1900, 9999);
    s->setValue(value);
    return s;
}

}  // namespace

// ---- login ----

LoginDialog::LoginDialog(const LoginFields& initial, std::function<std::string(const LoginFields&)> attempt,
                         QWidget* parent)
    : QDialog(parent), attempt_(std::move(attempt)) {
    setWindowTitle("Prijava");
    setObjectName("login");
    engine = new QComboBox(this);
    engine->setObjectName("engine");
    engine->addItems({"Ugrađena baza (datoteka)", "PostgreSQL server"});
    engine->setCurrentIndex(initial.server ? 1 : 0);
    server = new QLineEdit(QString::fromStdString(initial.serverName), this);
    server->setObjectName("server");
    server->setPlaceholderText("računar[:port]");
    database = new QLineEdit(QString::fromStdString(initial.database), this);
    database->setObjectName("database");
    user = new QLineEdit(QString::fromStdString(initial.user), this);
    user->setObjectName("user");
    password = new QLineEdit(this);
    password->setObjectName("password");
    password->setEchoMode(QLineEdit::Password);
    error_ = makeErrorLabel(this);
    note = new QLabel("Ugrađena baza: dok instalacija nema korisnika, korisničko ime i lozinka "
                      "unete pri prvoj prijavi postaju prvi korisnik, administrator.",
                      this);
    note->setObjectName("note");
    note->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow("&Baza podataka:", engine);
    form->addRow("&Server:", server);
    form->addRow("&Baza:", database);
    form->addRow("&Korisnik:", user);
    form->addRow("&Lozinka:", password);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(error_);
    layout->addWidget(okCancel(this));
    connect(engine, &QComboBox::currentIndexChanged, this, &LoginDialog::engineChanged);
    engineChanged();
    (user->text().isEmpty() ? user : password)->setFocus();
}

void LoginDialog::engineChanged() {
    const bool pg = engine->currentIndex() == 1;
    server->setEnabled(pg);
    note->setVisible(!pg);
    database->setPlaceholderText(pg ? "datahall" : "folder sa bazama");
}

LoginFields LoginDialog::fields() const {
    LoginFields f;
    f.server = engine->currentIndex() == 1;
    f.serverName = server->text().trimmed().toStdString();
    f.database = database->text().trimmed().toStdString();
    f.user = user->text().trimmed().toStdString();
    f.password = password->text().toStdString();
    return f;
}

QString LoginDialog::errorText() const { return error_->isVisible() || !error_->text().isEmpty() ? error_->text() : QString(); }

void LoginDialog::accept() {
    const std::string why = attempt_ ? attempt_(fields()) : std::string();
    showError(error_, why);
    if (!why.empty()) {
        password->selectAll();
        password->setFocus();
        return;
    }
    password->clear();
    QDialog::accept();
}

// ---- company and year ----

CompanyDialog::CompanyDialog(std::vector<CompanyOption> options, const std::string& lastBase, int lastYear,
                             std::function<std::string(const std::string&, bool, int)> attempt, QWidget* parent)
    : QDialog(parent), options_(std::move(options)), attempt_(std::move(attempt)) {
    setWindowTitle("Izbor firme i poslovne godine");
    setObjectName("company");
    company = new QComboBox(this);
    company->setObjectName("companies");
    company->setEditable(true);
    company->setInsertPolicy(QComboBox::NoInsert);
    int current = -1;
    for (size_t i = 0; i < options_.size(); ++i) {
        company->addItem(QString::fromStdString(options_[i].name), QString::fromStdString(options_[i].base));
        if (options_[i].base == lastBase) current = static_cast<int>(i);
    }
    if (current < 0 && !options_.empty()) current = 0;
    company->setCurrentIndex(current);
    year = yearBox(this, lastYear > 0 ? lastYear : 2024);
    years_ = new QLabel(this);
    years_->setObjectName("years");
    error_ = makeErrorLabel(this);
    auto* form = new QFormLayout;
    form->addRow("&Firma:", company);
    form->addRow("&Poslovna godina:", year);
    form->addRow("Postojeće godine:", years_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(error_);
    layout->addWidget(okCancel(this));
    connect(company, &QComboBox::currentIndexChanged, this, &CompanyDialog::companyChanged);
    companyChanged();
    if (lastYear > 0) year->setValue(lastYear);
}

void CompanyDialog::companyChanged() {
    const int i = company->currentIndex();
    if (i < 0 || i >= static_cast<int>(options_.size())) {
        years_->clear();
        return;
    }
    QStringList ys;
    for (int y : options_[i].years) ys << QString::number(y);
    years_->setText(ys.join(", "));
    if (!options_[i].years.empty()) year->setValue(options_[i].years.back());
}

QString CompanyDialog::errorText() const { return error_->text(); }

void CompanyDialog::accept() {
    const QString typed = company->currentText().trimmed();
    std::string key;
    bool isNew = true;
    const int i = company->findText(typed, Qt::MatchExactly);
    if (i >= 0 && i < static_cast<int>(options_.size())) {
        key = options_[i].base;
        isNew = false;
    } else {
        key = typed.toStdString();
    }
    const std::string why = key.empty() ? "Izaberite firmu ili upišite naziv nove firme."
                                        : (attempt_ ? attempt_(key, isNew, year->value()) : std::string());
    showError(error_, why);
    if (why.empty()) QDialog::accept();
}

// ---- new company ----

NewCompanyDialog::NewCompanyDialog(int defaultYear, std::function<std::string(const std::string&, int)> attempt,
                                   QWidget* parent)
    : QDialog(parent), attempt_(std::move(attempt)) {
    setWindowTitle("Nova firma");
    setObjectName("newCompany");
    name = new QLineEdit(this);
    name->setObjectName("name");
    name->setMaxLength(255);
    year = yearBox(this, defaultYear);
    error_ = makeErrorLabel(this);
    auto* intro = new QLabel("Prvo pokretanje: upišite naziv firme i poslovnu godinu.", this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow("&Naziv firme:", name);
    form->addRow("&Poslovna godina:", year);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(error_);
    layout->addWidget(okCancel(this));
    name->setFocus();
}

QString NewCompanyDialog::errorText() const { return error_->text(); }

void NewCompanyDialog::accept() {
    const std::string n = name->text().trimmed().toStdString();
    const std::string why = n.empty() ? "Unesite naziv firme." : (attempt_ ? attempt_(n, year->value()) : std::string());
    showError(error_, why);
    if (why.empty()) QDialog::accept();
}

}  // namespace dh::gui
