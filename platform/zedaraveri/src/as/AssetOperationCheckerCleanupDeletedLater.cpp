#include <zedaraveri/as/AssetOperationCheckerCleanupDeletedLater.h>

#include <QCoreApplication>
#include <QEvent>

namespace as
{

void AssetOperationCheckerCleanupDeletedLater::beforeOperation()
{
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace as
