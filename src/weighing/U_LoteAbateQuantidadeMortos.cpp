/*
 * Screen for editing one slaughter lot's counts of dead animals, both in transit and in
 * sequestration. MainTable reads the lot row with cached updates and writes it through
 * UPD_MainTable. Its before-post hook runs Q_ValidaDados for the same lot and company, and refuses
 * the save with a message unless the purchase parameters and the counts agree. vConfirmado is
 * cleared on show and set when the checks begin. It is cleared again on a refusal or on any
 * exception from saving or closing, so it stays true only after a post that got through. The
 * global F_LoteAbateQuantidadeMortos points at the instance while it lives.
 */
#include "weighing/U_LoteAbateQuantidadeMortos.h"

#include "data/U_Datamodule_Library.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Field.h"
#include "platform/db/dataset/Query.h"
#include "platform/db/dataset/UpdateSql.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarStrip.h"
#include "weighing/QuantidadeMortosStatements.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace velko {

// QPointer becomes null on its own when the screen is destroyed, so callers can test it; constinit
// gives it its null value before any code runs.
constinit QPointer<TF_LoteAbateQuantidadeMortos> F_LoteAbateQuantidadeMortos;

namespace {

const QString kWeightFormat = QStringLiteral("##,###,##0.00");

// Column heads and row labels: panels in the information colour.
QLabel* panel(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    // Without auto-fill the label would not paint its Window colour at all.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    l->setPalette(p);
    return l;
}

// A template so one styling serves both DbEdit and DbText. Text and WindowText are both set so
// that an editor and a label each show navy.
template <typename W> void boldNavy(W* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    w->setPalette(p);
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
    w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_LoteAbateQuantidadeMortos"));
    setWindowTitle(tr("Quantidade Animais Mortos Lote"));
    // Set in the constructor, so the global is valid as soon as the object exists.
    F_LoteAbateQuantidadeMortos = this;

    MainTable = new db::Query(&sharedConnection(), this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setSql(mortos::loteAbate());
    UPD_MainTable = new db::UpdateSql(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    UPD_MainTable->modifySql = mortos::modificaLoteAbate();
    // Cached updates hold edits locally until they are applied; the destructor drops any that are
    // still pending.
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable);
    MainTable->afterOpen = [this](db::Query& q) { MainTableAfterOpen(q); };
    MainTable->beforePost = [this](db::Query& q) { MainTableBeforePost(q); };
    Q_ValidaDados = new db::Query(&sharedConnection(), this);
    Q_ValidaDados->setObjectName(QStringLiteral("Q_ValidaDados"));
    Q_ValidaDados->setSql(mortos::validaDados());

    // Nothing new is created here: the screen changes the one lot row it was given.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);

    QWidget* area = clientArea();
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(2);
    Label_MortosViagem = panel(tr("Mortos Viagem"), "Label_MortosViagem", area);
    Label_MortosSequestro = panel(tr("Mortos Sequestro"), "Label_MortosSequestro", area);
    Label_TotalMortos = panel(tr("Total Mortos"), "Label_TotalMortos", area);
    Label_QuantidadeAnimais = panel(tr("Quantidade Animais"), "Label_QuantidadeAnimais", area);
    Label_Peso = panel(tr("Peso"), "Label_Peso", area);

    auto edit = [this, area](const char* name, const char* field) {
        auto* e = new ui::DbEdit(area);
        e->setObjectName(QLatin1String(name));
        e->setField(MainTable, QLatin1String(field));
        boldNavy(e);
        return e;
    };
    auto text = [this, area](const char* name, const char* field) {
        auto* t = new ui::DbText(area);
        t->setObjectName(QLatin1String(name));
        t->setField(MainTable, QLatin1String(field));
        t->setFrameShape(QFrame::StyledPanel);
        boldNavy(t);
        return t;
    };
    DBEdit1 = edit("DBEdit1", "QTDE_MORTOS_VIAGEM");
    // Read-only for the operator and painted in the button colour so it looks it; its value still
    // comes from the row.
    DBEdit1->setUserReadOnly(true);
    QPalette grey = DBEdit1->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    DBEdit1->setPalette(grey);
    DBEdit9 = edit("DBEdit9", "QTDE_MORTOS_SEQUESTRO");
    DBText18 = text("DBText18", "TOTAL_MORTOS");
    DBText1 = text("DBText1", "PESO_MORTOS_VIAGEM");
    DBText2 = text("DBText2", "PESO_MORTOS_SEQUESTRO");
    DBText3 = text("DBText3", "PESO_TOTAL_MORTOS");

    // The panels stand in the middle of the screen.
    grid->setRowStretch(0, 1);
    grid->addWidget(Label_MortosViagem, 1, 1);
    grid->addWidget(Label_MortosSequestro, 1, 2);
    grid->addWidget(Label_TotalMortos, 1, 3);
    grid->addWidget(Label_QuantidadeAnimais, 2, 0);
    grid->addWidget(DBEdit1, 2, 1);
    grid->addWidget(DBEdit9, 2, 2);
    grid->addWidget(DBText18, 2, 3);
    grid->addWidget(Label_Peso, 3, 0);
    grid->addWidget(DBText1, 3, 1);
    grid->addWidget(DBText2, 3, 2);
    grid->addWidget(DBText3, 3, 3);
    // One height for every row and cell: the editor's natural height plus 8. It is also fixed on
    // the labels and texts so the grid reads as even panels.
    const int rowHeight = DBEdit9->sizeHint().height() + 8;
    for (int r = 1; r <= 3; ++r)
        grid->setRowMinimumHeight(r, rowHeight);
    for (QWidget* w : std::initializer_list<QWidget*>{Label_MortosViagem, Label_MortosSequestro,
                                                      Label_TotalMortos, Label_QuantidadeAnimais, Label_Peso,
                                                      DBText18, DBText1, DBText2, DBText3})
        w->setFixedHeight(rowHeight);
    DBEdit1->setFixedHeight(rowHeight);
    DBEdit9->setFixedHeight(rowHeight);
    // Equal stretches share the width evenly between the label column and the three value columns.
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(4, 1);

    // Leaving either edit recomputes the total, including the read-only one, which can still take
    // focus.
    DBEdit1->OnExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBEdit9->OnExit = [this](QObject* s) { DBEdit9Exit(s); };

    // Client area of 587 by 231 below the toolbar.
    if (layout())
        layout()->activate();
    // Activating the layout first gives the window's real height. The difference from the client
    // area, taken up by the toolbar, is added to 231.
    setFixedSize(587, 231 + (height() - area->height()));
}

TF_LoteAbateQuantidadeMortos::~TF_LoteAbateQuantidadeMortos() {
    // The edits lose the focus while the base deletes them: no handler of this screen may run then.
    DBEdit1->OnExit = nullptr;
    DBEdit9->OnExit = nullptr;
    // The query's hooks capture this. Clearing them ensures nothing done to the query from here
    // on, including cancelUpdates below, calls back into a screen being destroyed.
    MainTable->afterOpen = nullptr;
    MainTable->beforePost = nullptr;
    // Whatever the operator left unsaved is not the server's: dropped with the screen.
    if (MainTable->updatesPending())
        MainTable->cancelUpdates();
}

void TF_LoteAbateQuantidadeMortos::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // Cleared on every show, so a value left from an earlier opening never reads as confirmed.
    vConfirmado = false;
    // Focus starts on the sequestration count, the one field the operator types.
    DBEdit9->setFocus(Qt::OtherFocusReason);
}

void TF_LoteAbateQuantidadeMortos::DBEdit9Exit(QObject*) {
    db::Query& lote = *MainTable;
    // Only a row being edited or inserted gets its total written. For example, 3 dead in transit
    // and 2 in sequestration give TOTAL_MORTOS 5.
    if (lote.state() != db::DatasetState::Edit && lote.state() != db::DatasetState::Insert)
        return;
    lote.fieldByName(QStringLiteral("TOTAL_MORTOS"))
        .setAsFloat(lote.fieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM")).asFloat() +
                    lote.fieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).asFloat());
}

// Runs the base save or close. Any exception, including the db::Abort of a refused check, clears
// vConfirmado and is rethrown unchanged, so the caller's handling is unaffected.
template <typename Save> void TF_LoteAbateQuantidadeMortos::gravaConfirmando(Save save) {
    try {
        save();
    } catch (...) {
        vConfirmado = false;
        throw;
    }
}

void TF_LoteAbateQuantidadeMortos::B_GravaClick(QObject* sender) {
    gravaConfirmando([this, sender]() { TF_DetailGrid5::B_GravaClick(sender); });
}

void TF_LoteAbateQuantidadeMortos::FormClose(QObject* sender, bool& canClose) {
    // Wrapped the same way, so an exception thrown while closing also leaves vConfirmado false.
    gravaConfirmando([this, sender, &canClose]() { TF_DetailGrid5::FormClose(sender, canClose); });
}

void TF_LoteAbateQuantidadeMortos::B_SairClick(QObject* sender) {
    TF_DetailGrid5::B_SairClick(sender);
    // After leaving, whichever widget of this window held the focus loses it; widgets of other
    // windows are left alone.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window() == this)
        focused->clearFocus();
}

void TF_LoteAbateQuantidadeMortos::MainTableAfterOpen(db::Query& dataSet) {
    // Set after each open, since the fields exist only once the query is open.
    for (const char* name : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS"})
        dataSet.fieldByName(QLatin1String(name)).displayFormat = kWeightFormat;
}

void TF_LoteAbateQuantidadeMortos::MainTableBeforePost(db::Query& dataSet) {
    // Set first: a failing check resets it below, and a failure later in the post is reset by
    // gravaConfirmando.
    vConfirmado = true;
    // Closed first so the new parameter values take effect when it reopens.
    Q_ValidaDados->close();
    Q_ValidaDados->paramByName(QStringLiteral("ID_LOTE_ABATE"))
        .setValue(dataSet.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    Q_ValidaDados->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(dataSet.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ValidaDados->open();
    const auto valida = [this](const char* name) {
        return Q_ValidaDados->fieldByName(QLatin1String(name)).asFloat();
    };
    const auto registro = [&dataSet](const char* name) {
        return dataSet.fieldByName(QLatin1String(name)).asFloat();
    };
    QString recusa;
    // The checks run in order and the first failure gives the message: a zero destination
    // parameter for transit, then for sequestration, then each typed count against the weighings,
    // then weighed against received. For example, typing 2 in sequestration when the weighings
    // hold 1 stops at the third check.
    if (valida("TIPIFICACAO_MORTOS") == 0)
        recusa = tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos "
                    "Parametros de Compra Gado! Verifique!");
    else if (valida("TIPIFICACAO_SEQUESTRO") == 0)
        recusa = tr("Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos "
                    "Parametros de Compra Gado! Verifique!");
    else if (registro("QTDE_MORTOS_SEQUESTRO") != valida("QTDE_MORTOS_SEQUESTRO"))
        recusa = tr("\"Atenção! A quantidade de animais mortos em sequestro não confere com as "
                    "pesagens cadastradas para este Lote! Verifique!");
    else if (registro("QTDE_MORTOS_VIAGEM") != valida("QTDE_MORTOS_VIAGEM"))
        recusa = tr("\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens "
                    "cadastradas para este Lote! Verifique!");
    else if (valida("QTDE_RECEBIDA") < registro("QTDE_PESADAS"))
        recusa =
            tr("\"Operação não permitida! Quantidade de animais Pesadas(") +
            db::Variant::formatNumber(registro("QTDE_PESADAS")) + tr(") ultrapassou a quantidade Recebida(") +
            Q_ValidaDados->fieldByName(QStringLiteral("QTDE_RECEBIDA")).asString() + QStringLiteral(")!");
    if (recusa.isEmpty())
        return;
    ui::messageBox(recusa, ui::MessageKind::Warning);
    vConfirmado = false;
    // Throwing from the before-post hook stops the post, so the row is not written.
    throw db::Abort();
}

} // namespace velko
