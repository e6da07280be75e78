#include <zedaraveri/core/OverrideCursor.h>

#include <QCursor>
#include <QGuiApplication>

namespace core
{

OverrideCursor::OverrideCursor(Qt::CursorShape shape)
{
	QGuiApplication::setOverrideCursor(QCursor(shape));
}

OverrideCursor::~OverrideCursor()
{
	QGuiApplication::restoreOverrideCursor();
}

} // namespace core
