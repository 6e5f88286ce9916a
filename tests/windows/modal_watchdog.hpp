// Fails the running test at once when a window opens that it did not expect
// (a message box, a file dialog, any dialog or other modal window) and closes
// it, so that a box too many, or a box where the test double should have
// answered, never waits for the runner's time-out.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class ModalWatchdog final : public QObject {
public:
    ModalWatchdog() { qApp->installEventFilter(this); }
    ~ModalWatchdog() override { qApp->removeEventFilter(this); }
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(object);
        if (!widget->isWindow() || (qobject_cast<QDialog*>(widget) == nullptr && !widget->isModal())) return false;
        QString what = QString::fromLatin1(widget->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(widget)) what += QStringLiteral(" \"%1\"").arg(box->text());
        QTest::qFail(qPrintable(QStringLiteral("a window the test did not expect opened: ") + what), __FILE__,
                     __LINE__);
        // Once its own event loop runs, so that whoever opened it goes on.
        QPointer<QWidget> opened(widget);
        QTimer::singleShot(0, widget, [opened] {
            if (opened.isNull()) return;
            if (auto* dialog = qobject_cast<QDialog*>(opened.data())) {
                dialog->reject();
            } else {
                opened->close();
            }
        });
        return false;
    }
};
