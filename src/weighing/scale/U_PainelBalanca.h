#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace velko {

// The scale panel of the weighing screen, readable from two metres: the live weight in large
// digits, stable or moving, the connection's state, the half the next capture goes to, and the
// count of captures of the lot; with pause, weigh again, undo and the scale's settings.
class TPainelBalanca : public QFrame {
    Q_OBJECT
public:
    explicit TPainelBalanca(QWidget* parent);

    QLabel* lbPeso;
    QLabel* lbEstabilidade;
    QLabel* lbConexao;
    QLabel* lbProxima;
    QLabel* lbCapturas;
    QLabel* lbAviso;
    QToolButton* bPausa;          // F9
    QToolButton* bPesarNovamente; // F10
    QToolButton* bDesfazer;       // F11 (Ctrl+Z is the edits' own undo)
    QToolButton* bConfigurar;

    enum class Tom { Normal, Bom, Alerta };
    void mostraPeso(const QString& peso, bool estavel, bool valido);
    void mostraConexao(const QString& texto, Tom tom);
    // The connection's usual states keep their room whatever the language; a longer reason takes
    // what the window leaves.
    void reservaConexao(const QStringList& estados);
    void retranslateUi();

signals:
    // After the captions were set again in the new language: the texts of the capture's state
    // (connection, next half, count) are written by their owner and follow it.
    void idiomaMudou();

protected:
    void changeEvent(QEvent* e) override;

private:
    QString m_peso;
    bool m_estavel = false;
    bool m_valido = false;
};

} // namespace velko
