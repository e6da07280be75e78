#include <zedaraveri/widgets/Factory.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/controls/EditorShortcuts.h>

#include <QCoreApplication>
#include <QToolButton>

namespace widgets::factory
{

QToolButton *createHelpButton(const QString &page, QWidget *parent)
{
	auto *button = new QToolButton(parent);
	button->setObjectName(QStringLiteral("help_button"));
	button->setText(QStringLiteral("?"));
	button->setToolTip(QCoreApplication::translate("widgets::factory", "Help"));
	button->setAutoRaise(true);
	const QUrl url = EditorShortcuts::getDocumentationUrl(page);
	QObject::connect(button, &QToolButton::clicked, button, [url] { Dialogs::openUrl(url); });
	return button;
}

} // namespace widgets::factory
