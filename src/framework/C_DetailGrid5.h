#pragma once

#include "framework/C_Global_Form5.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace velko {

namespace db {
class Query;
}
namespace ui {
class DbGrid;
class ToolButton;
} // namespace ui

// What the read-only display set aside for one component, to give it back later.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void(QObject* sender)> OnShow;
    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;
    std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
};

// Slot 0 is the screen itself; 512 slots for controls.
using TSavedObjects = std::array<TSavedObject, 513>;

// The base screen on which one record of the caller's dataset is created, changed, deleted or
// viewed. The caller keeps the dataset; this screen edits its current record in place and writes
// the cached changes in one transaction on saving. Always modal, one operation per instance.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    QWidget* Template_Separator1;
    ui::ToolButton* B_Novo;
    ui::ToolButton* B_Grava;
    QWidget* Template_Separator2;
    ui::ToolButton* B_Sair;

    db::Query* MainTable = nullptr;
    int ButtonResult = 0;
    QPointer<QWidget> FirstTabField;
    std::function<void(bool exclusao)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The screen's show handler; the read-only display detaches it for a while. By default it
    // runs FormShow.
    std::function<void(QObject* sender)> OnShow;

    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    // Retorno is the answer assumed when Pergunta is false; only Yes (6) deletes.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(db::Query& MTable);

    // Sorts the grid by the field of the clicked column; derived screens bind it to a grid's
    // title click.
    void CliqueTitulo(ui::DbGrid* grid, int Column);

    // Number of control slots of the store in use, slot 0 included.
    int savedObjectsCount() const { return SavedObjectsCount; }

    static constexpr int ModalResultYes = 6;

    virtual void FormShow(QObject* sender);
    virtual void FormActivate(QObject* sender);
    // canClose cleared keeps the screen open.
    virtual void FormClose(QObject* sender, bool& canClose);
    // key is the typed character; clearing it keeps it from the focused control.
    virtual void FormKeyPress(QObject* sender, QChar& key);
    virtual void B_NovoClick(QObject* sender);
    virtual void B_GravaClick(QObject* sender);
    virtual void B_SairClick(QObject* sender);
    virtual void Novo1Click(QObject* sender);
    virtual void Grava1Click(QObject* sender);
    virtual void Sair1Click(QObject* sender);

protected:
    void FormCreate();
    void Novo();
    void Altera();
    void Grava();
    // Runs first in every save, before its transaction and before the record is posted: a screen
    // refuses here, by throwing, what must never be written.
    virtual void ConfereRegistro() {}
    void Cancela();
    void ExecutaOnExit();

    void retranslateUi() override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool previewKey(QKeyEvent* event) override;

private:
    void readPermissions();
    void restoreSavedObjects();
    bool record(QObject* component, const QString& className);
    // Shows modally; whatever edit is left open when it closes is cancelled.
    void showModal();

    QString LogVelko;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};

} // namespace velko
