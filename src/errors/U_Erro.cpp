/*
 * Shows the error dialog that the library's unhandled errors reach, and Translate picks one of two
 * paths for each. On the message path the server's pkg_erro turns the raw text into the text the
 * user reads, the raw text is kept in sMensagemTecnica, and the frameless dialog is centred on the
 * primary screen and run modally. The OK button, the Fechar action and Enter all close it, and the
 * text's popup copies both texts to the clipboard. On the accounting path the server gathers the
 * pending inconsistencies, the list is shown when it has rows, and the gathered rows are cleared
 * afterwards, also when showing them fails.
 */
#include "errors/U_Erro.h"

#include "data/U_Datamodule_Library.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/core/DbError.h"
#include "platform/db/dataset/Query.h"
#include "platform/ui/ExceptionGuard.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <memory>

namespace velko {

// Set by entry::load and cleared by LibExit. The QPointer also turns null when the dialog is
// deleted in any other way, and the error handler checks that before using it.
constinit QPointer<TF_Erro> F_Erro;

namespace {

QColor navy() {
    return QColor(0, 0, 128);
}
// The background pixmap, its frame and the label that shows it are all drawn at this fixed client
// size.
constexpr int kClientWidth = 479;
constexpr int kClientHeight = 208;

// A white card with a soft band on the left where the icon sits.
QPixmap background() {
    QPixmap pixmap(kClientWidth, kClientHeight);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // The gradient runs horizontally over the same 150 pixels as the filled rectangle, so the band
    // fades to white without a visible edge.
    QLinearGradient band(0, 0, 150, 0);
    band.setColorAt(0, QColor(214, 226, 247));
    band.setColorAt(1, Qt::white);
    painter.fillRect(QRect(0, 0, 150, kClientHeight), band);
    painter.setPen(QPen(navy(), 2));
    // The rectangle is inset by one pixel so that the 2-pixel pen, which is centred on the
    // outline, stays inside the pixmap.
    painter.drawRect(QRect(1, 1, kClientWidth - 2, kClientHeight - 2));
    painter.setPen(navy());
    QFont title = painter.font();
    title.setBold(true);
    title.setPointSize(12);
    painter.setFont(title);
    // The title uses the same x and width (159, 305) as Memo1, so the title and the message line
    // up.
    painter.drawText(QRect(159, 24, 305, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("velko::TF_Erro", "Mensagem"));
    return pixmap;
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(tr("Mensagem"));
    // With no frame the system draws no title bar; the bold title painted into the background is
    // the one the user sees.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kClientWidth, kClientHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    // Image1 is created first and covers the whole client area, so every later child is stacked
    // above it.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Image1->setPixmap(background());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(40, 71, 64, 64);
    // The 64×64 icon at x 40 sits inside the 150-pixel band, level with the top of the message.
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(64, 64));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The text is read-only, so it can be selected and copied but not changed. Its top (y 71)
    // matches the icon's.
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, navy());
    memo.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memo);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tr("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(270, 169, 100, 25);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette button = SpeedButton1->palette();
    button.setColor(QPalette::ButtonText, navy());
    SpeedButton1->setPalette(button);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(tr("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(tr("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1); // Enter closes wherever the focus is
    // The text edit's own context menu is replaced by PopupMenu1, opened at the click point after
    // it is mapped to screen coordinates.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    connect(SpeedButton1, &QToolButton::clicked, this,
            ui::guarded(this, [this]() { SpeedButton1Click(SpeedButton1); }));
    connect(Fechar1, &QAction::triggered, this, ui::guarded(this, [this]() { Fechar1Click(Fechar1); }));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            ui::guarded(this, [this]() { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); }));
}

// The Enter shortcut needs the form to be the active window; a key that reaches the form while
// another window still holds the activation (a window manager that is slow to hand it over)
// closes it all the same.
void TF_Erro::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Fechar1->trigger();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The sender is ignored. The CTB_ONLINE test is a case-sensitive substring match anywhere in the
// message.
void TF_Erro::Translate(QObject*, const QString& message) {
    // The online accounting marks its errors: what the user needs then is the list of what is
    // pending, not the error itself.
    if (message.contains(QLatin1String("CTB_ONLINE")))
        processarInconsistenciaContabil();
    else
        mostrarMensagem(message);
}

void TF_Erro::mostrarMensagem(const QString& message) {
    // The raw text is stored before the server is asked, so it is kept even when the translation
    // throws.
    sMensagemTecnica = message;
    try {
        // This is a temporary query on the shared connection. The raw text goes in as bind
        // parameter 1, and the text shown comes back in the column mensagem.
        db::Query query(&sharedConnection());
        query.setSql(QStringLiteral("select velko.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        query.paramByName(QStringLiteral("1")).setAsString(message);
        query.open();
        Memo1->setPlainText(query.fieldByName(QStringLiteral("mensagem")).asString());
        query.close();
    } catch (const db::DbError& e) {
        // The server that would translate it is the one that went away: the message goes as it is
        // (the connection's own failures are in the operator's words already).
        if (e.fault != db::DbError::Fault::Lost && e.fault != db::DbError::Fault::Unreachable)
            throw;
        Memo1->setPlainText(message);
    }
    // Centring uses the frame geometry. With no primary screen the dialog stays where it was.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    SpeedButton1->setFocus();
    // The dialog is modal, so Translate returns only after the user closes it.
    exec();
}

void TF_Erro::processarInconsistenciaContabil() {
    // The first block has the server gather the pending inconsistencies into the table the list
    // reads. A failure here propagates before anything is shown or cleared.
    db::Query query(&sharedConnection());
    query.setSql(QStringLiteral("BEGIN") +
                 QStringLiteral("  VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;") +
                 QStringLiteral("END;"));
    query.execSql();

    // Whatever happens to the list, the collected rows go: the next error collects them anew.
    auto clearInconsistencies = [&query]() {
        query.setSql(QStringLiteral("BEGIN") +
                     QStringLiteral("  VELKO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;") +
                     QStringLiteral("  DELETE VELKO_FIS.INCONSISTENCIA_CONTABILIZACAO;") +
                     QStringLiteral("END;"));
        query.execSql();
    };
    try {
        // The list has no parent and is owned by the unique_ptr, so it is destroyed when the block
        // ends or throws.
        auto list = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
        // Closing first makes open run the select again, so the rows gathered just now are the
        // ones read.
        list->Q_Inconsistencia->close();
        list->Q_Inconsistencia->open();
        // With no rows the list is not shown and nothing waits on the user.
        if (!list->Q_Inconsistencia->isEmpty())
            list->exec();
    } catch (...) {
        clearInconsistencies();
        throw;
    }
    clearInconsistencies();
}

void TF_Erro::SpeedButton1Click(QObject*) {
    // Both close paths end with Accepted; mostrarMensagem does not read the result.
    done(QDialog::Accepted);
}

void TF_Erro::Fechar1Click(QObject*) {
    done(QDialog::Accepted);
}

QString TF_Erro::textoInformacoesTecnicas() const {
    // For a displayed text X and a raw text Y the result is five lines: the first header, X, an
    // empty line, the second header, Y.
    return QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(QLatin1Char('\n'));
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*) {
    QGuiApplication::clipboard()->setText(textoInformacoesTecnicas());
}

} // namespace velko
