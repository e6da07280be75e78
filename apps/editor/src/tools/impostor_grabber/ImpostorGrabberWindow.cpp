#include "tools/impostor_grabber/ImpostorGrabberWindow.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <zedaraveri/EditorSettings.h>

#include <Orvanta/Trace.h>

#include <QVariantMap>

namespace
{
const QString formKey = QStringLiteral("tools/impostor_creator");
const QString geometryField = QStringLiteral("geometry");
} // namespace

ImpostorGrabberWindow::ImpostorGrabberWindow(QWidget *parent)
	: QWidget(parent)
{
	fillToolPlaceholder(this, QStringLiteral("ImpostorGrabberWindow"), tr("Impostor Creator"));
	Orvanta::Trace::record("created ImpostorGrabberWindow");
}

ImpostorGrabberWindow::~ImpostorGrabberWindow()
{
	Orvanta::Trace::record("destroyed ImpostorGrabberWindow");
}

void ImpostorGrabberWindow::restore_form(EditorSettings *settings)
{
	if (!settings)
		return;
	const QVariant geometry = settings->loadForm(formKey).toMap().value(geometryField);
	if (geometry.canConvert<QByteArray>())
		restoreGeometry(geometry.toByteArray());
}

void ImpostorGrabberWindow::save_form(EditorSettings *settings)
{
	if (!settings)
		return;
	QVariantMap form;
	form.insert(geometryField, saveGeometry());
	settings->saveForm(formKey, form);
}
