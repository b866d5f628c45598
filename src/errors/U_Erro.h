#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace velko {

// Where every error that escapes a screen ends: the server turns the raw text into the text the
// user reads, the raw text stays at hand as technical information. Errors of the online
// accounting list the pending accounting inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1; // background
    QLabel* Image2; // icon beside the message
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The raw text of the last error shown.
    QString sMensagemTecnica;

    // The handler of the library's unhandled errors; only the message text is used.
    void Translate(QObject* Sender, const QString& message);

    void SpeedButton1Click(QObject* Sender);
    void Fechar1Click(QObject* Sender);
    void Copiarinformaestcnicas1Click(QObject* Sender);

    // What "Copiar informações técnicas" puts on the clipboard.
    QString textoInformacoesTecnicas() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mostrarMensagem(const QString& message);
    void processarInconsistenciaContabil();
};

extern QPointer<TF_Erro> F_Erro;

} // namespace velko
