#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace velko {

namespace db {
class Connection;
}
namespace ui {
class LanguageDispatcher;
}

class Localizer;

// The library's shared data module: the one database connection every query of the library runs
// on, the language dispatcher the screens follow, and the localizer of the toolkit's own texts.
// One instance, created when the library loads and reached through DataModule_Library.
class TDataModule_Library : public QObject {
    Q_OBJECT
    // For hosts and diagnostics: what DBSync took over.
    Q_PROPERTY(QStringList databaseParams READ databaseParams)
    Q_PROPERTY(int activeLanguage READ activeLanguage)
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    ui::LanguageDispatcher* siLangDispatcher_Main;
    db::Connection* Database1; // "Data_Base"
    Localizer* cxLocalizer;

    // Makes the company current on the server for this connection.
    void SetEmpresa(double codigo_empresa);
    // Reads the company current on a connection the host handed over, for the library to set it
    // again should it have to open that connection anew (the server went away).
    void LembraEmpresaSessao();

    // Name of the file of the toolkit's translations, beside the host's executable.
    static QString localizerFileName();
    // Loads the toolkit's translations from the file, when it exists, and activates them.
    void CarregaLocalizador(const QString& fileName);

    QStringList databaseParams() const;
    int activeLanguage() const;

protected:
    void DataModuleCreate();
    // Prepares a connection the library opened itself (never one adopted from the host).
    void Database1AfterConnect(db::Connection& connection);

private:
    // The company current in the connection's session, as last set or read; none before.
    std::optional<double> m_empresaSessao;
};

extern QPointer<TDataModule_Library> DataModule_Library;

// The connection of the data module. Throws AppError while the library has none.
db::Connection& sharedConnection();

} // namespace velko
