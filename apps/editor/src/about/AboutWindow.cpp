#include "about/AboutWindow.h"

#include "about/AboutWindowForm.h"

#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/widgets/BuildOnShow.h>

#include <Orvanta/Console.h>

#include <QEvent>
#include <QLabel>

AboutWindow::AboutWindow(QWidget *parent)
	: QMainWindow(parent)
	, ui_(std::make_unique<AboutWindowForm>())
{
	setObjectName(QStringLiteral("AboutWindow"));
	setWindowTitle(tr("About ORVANTA 2"));
	setWindowFlags(Qt::Tool);
	hide();
	lazy_ = new widgets::BuildOnShow(this, [this] { build(); });
}

void AboutWindow::build()
{
	ui_->setupUi(this);
	const QString engineText = QString::fromUtf8(Orvanta::Console::getString("engine_version_info").get());
	ui_->binary_info->setText(tr("Version: %1").arg(versionText(engineText)));

	const QString link = EditorShortcuts::getDocumentationUrl(QStringLiteral("third_party")).toString();
	const QString notices =
		tr("<table width=\"100%\" cellpadding=\"5\" style=\"color:#c2c5cc\"><tr><td colspan=\"2\" align=\"center\">"
		   "<p>Notices, terms, and conditions pertaining to third-party software</p><p>are located at "
		   "<a href=\"%1\"> <span style=\"text-decoration: underline; color: #93D73B;\">%1</span></a></p>"
		   "<p>and incorporated by reference herein.</p></td></tr></table>")
			.arg(link);
	ui_->label_256->setText(ui_->label_256->text() + notices);
}

AboutWindow::~AboutWindow() = default;

QString AboutWindow::versionText(const QString &engineText)
{
	QString text = engineText + QLatin1Char(')');
	// QString::insert ignores a negative position; a short text is bracketed whole instead.
	text.insert(qMax(0, text.size() - 12), QLatin1Char('('));
	text.replace(QStringLiteral("3.4.0.2"), QStringLiteral("3.4.1"), Qt::CaseSensitive);
	return text;
}

bool AboutWindow::event(QEvent *event)
{
	if (event->type() == QEvent::Show)
		resize(700, 600);
	return QMainWindow::event(event);
}
