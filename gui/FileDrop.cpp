/*
 * Watches a widget's drag and drop events through an event filter and hands the local files to a
 * callback. Entering, moving and dropping go through the same test, so the source learns
 * beforehand whether a drop would be taken. An accepted drop only queues the callback.
 */
#include "gui/FileDrop.h"

#include "gui/Forms.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace kemptor {
namespace {

// QUrl::toLocalFile would spoil a name that is not UTF-8.
TFileList LocalFiles(const QMimeData& Data)
{
    TFileList Files;
    for (const QUrl& Url : Data.urls())
        if (Url.isLocalFile())
            Files.push_back(
                QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toUtf8()).toStdString());
    return Files;
}

class TFileDropFilter final : public QObject
{
public:
    TFileDropFilter(QWidget* Target, TFileDropEvent Handler)
        : QObject(Target), FTarget(Target), FHandler(std::move(Handler))
    {}

private:
    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if (Type != QEvent::DragEnter && Type != QEvent::DragMove && Type != QEvent::Drop)
            return false;

        auto& Drop = static_cast<QDropEvent&>(*Event);
        const TFileList Files = LocalFiles(*Drop.mimeData());
        // A source that is told of a move deletes its file.
        Drop.setDropAction(Qt::CopyAction);
        // Qt replaces an action that the source does not offer, so the action is read back: a
        // source that cannot copy is refused.
        Drop.setAccepted(Drop.dropAction() == Qt::CopyAction && !Files.empty() &&
                         FTarget->window()->acceptDrops() && !QApplication::activeModalWidget());
        // The event's data may be gone when the handler runs, so the list is bound by value.
        if (Type == QEvent::Drop && Drop.isAccepted())
            RunLater(FTarget, std::bind_front(FHandler, Files));
        // Refused events stop here too, so Target's own handlers do not see them.
        return true;
    }

    QWidget* const FTarget;
    const TFileDropEvent FHandler;
};

} // namespace

void AcceptDroppedFiles(QWidget* Target, TFileDropEvent Handler)
{
    Target->setAcceptDrops(true);
    Target->installEventFilter(new TFileDropFilter(Target, std::move(Handler)));
}

} // namespace kemptor
