#pragma once

#include "platform/ui/DataLink.h"

#include <QLineEdit>

#include <functional>

namespace velko::ui {

// A single-line edit bound to a field. It shows the field's display text while it has no focus
// and its plain text while the user types; the typed text goes into the field when the edit
// loses the focus (or on commit()).
class DbEdit : public QLineEdit, public DataAware {
    Q_OBJECT
public:
    explicit DbEdit(QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName) { m_link.setField(query, fieldName); }
    DataLink& dataLink() override { return m_link; }
    db::Field* field() const { return m_link.field(); }

    // Refuses typing even where the field could change (the edit's own read-only setting; the
    // field's flag and the query's state are added to it).
    void setUserReadOnly(bool on);
    bool isUserReadOnly() const { return m_userReadOnly; }

    // Whether the user typed something not yet written into the field.
    bool isModified() const { return m_modified; }
    // Writes the typed text into the field. Throws when the text is no value of the field's type.
    void commit();

    // Events of the control; a handler may throw (Abort stops silently). Exit runs after the text
    // was written; a text that cannot be written keeps the focus in the edit instead.
    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;
    std::function<void(QObject* sender)> OnClick;
    std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void refresh();
    void userEdited();

    DataLink m_link;
    bool m_modified = false;
    bool m_userReadOnly = false;
    bool m_refocusing = false;
    bool m_inside = false; // entered and not yet exited
};

} // namespace velko::ui
