#include "about/AboutWindowForm.h"

#include "about/MakerNotice.h"

#include <zedaraveri/icons/PngIcon.h>

#include <Orvanta/Log.h>

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

const char *const logoResource = ":/images/orvanta2_logo.png";

QFont pointSized(const QWidget *widget, int points)
{
	QFont font = widget->font();
	font.setPointSize(points);
	return font;
}

} // namespace

void AboutWindowForm::setupUi(QMainWindow *window)
{
	if (window->objectName().isEmpty())
		window->setObjectName(QStringLiteral("AboutWindow"));
	window->resize(634, 570);
	window->setToolButtonStyle(Qt::ToolButtonIconOnly);

	centralwidget = new QWidget(window);
	centralwidget->setObjectName(QStringLiteral("centralwidget"));
	verticalLayout_2 = new QVBoxLayout(centralwidget);
	verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

	label = new QLabel(centralwidget);
	label->setObjectName(QStringLiteral("label"));
	label->setFont(pointSized(label, 19));
	// A build without the picture still opens the window; the gap says what is missing.
	if (!QFile::exists(QLatin1String(logoResource)))
		Orvanta::Log::warning("About window: missing picture \"%s\"\n", logoResource);
	label->setPixmap(icons::pngPixmap(QLatin1String(logoResource)));
	label->setAlignment(Qt::AlignCenter);
	verticalLayout_2->addWidget(label);

	binary_info = new QLabel(centralwidget);
	binary_info->setObjectName(QStringLiteral("binary_info"));
	binary_info->setFont(pointSized(binary_info, 10));
	binary_info->setAlignment(Qt::AlignCenter);
	verticalLayout_2->addWidget(binary_info);

	scrollArea = new QScrollArea(centralwidget);
	scrollArea->setObjectName(QStringLiteral("scrollArea"));
	scrollArea->setWidgetResizable(true);
	scrollAreaWidgetContents = new QWidget();
	scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
	scrollAreaWidgetContents->setGeometry(QRect(0, 0, 597, 2753));
	horizontalLayout = new QHBoxLayout(scrollAreaWidgetContents);
	horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
	horizontalLayout->setContentsMargins(60, -1, 60, -1);
	gridLayout = new QGridLayout();
	gridLayout->setObjectName(QStringLiteral("gridLayout"));
	gridLayout->setContentsMargins(0, -1, 0, -1);
	label_256 = new QLabel(scrollAreaWidgetContents);
	label_256->setObjectName(QStringLiteral("label_256"));
	label_256->setFont(pointSized(label_256, 10));
	label_256->setOpenExternalLinks(true);
	label_256->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
	label_256->setWordWrap(true);
	gridLayout->addWidget(label_256, 0, 0, 1, 2);
	gridLayout->setColumnStretch(0, 3);
	horizontalLayout->addLayout(gridLayout);
	scrollArea->setWidget(scrollAreaWidgetContents);
	verticalLayout_2->addWidget(scrollArea);

	label_231 = new QLabel(centralwidget);
	label_231->setObjectName(QStringLiteral("label_231"));
	label_231->setFont(pointSized(label_231, 7));
	verticalLayout_2->addWidget(label_231);

	label_232 = new QLabel(centralwidget);
	label_232->setObjectName(QStringLiteral("label_232"));
	label_232->setFont(pointSized(label_232, 9));
	label_232->setOpenExternalLinks(true);
	verticalLayout_2->addWidget(label_232);

	window->setCentralWidget(centralwidget);
	retranslateUi(window);
}

void AboutWindowForm::retranslateUi(QMainWindow *window)
{
	window->setWindowTitle(tr("About ORVANTA 2"));
	binary_info->setText(tr("<p align=\"center\"><span style=\"color: #c2c2c2;\">Version</span></p>"));
	label_256->setText(tr(
		"<html><head><style>"
		"p { color: #c2c5cc; margin-top: 0px; margin-bottom: 0px; line-height: 19px; }"
		"span.header { font-size: 21px; color: #e2e2e2; }"
		"td.shift { padding-left: 60px; }"
		"</style></head><body><table width=\"100%\">"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Programming</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The engine team</p></td><td><p>The editor team</p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Additional Programming</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The tools team</p></td><td><p>Contributors</p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Project Management</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The project leads</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Additional Project Management</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The release coordinators</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Quality Assurance</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The test team</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Builds</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The build team</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">3D Assets</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The art team</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">GUI Design</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The design team</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Documentation</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>The documentation team</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\"><p><span class=\"header\">Special Thanks To:</span></p></td></tr>"
		"<tr><td class=\"shift\"><p>Everyone who tried the early builds</p></td><td><p></p></td></tr>"
		"<tr><td colspan=\"2\" align=\"center\" style=\"padding-top: 50px;\">"
		"<span style=\"font-size: 22px; color: #ffffff;\">3rd-Party Libraries</span></td></tr>"
		"</table></body></html>"));
	label_231->setText(QStringLiteral("<p align=\"center\">%1</p>").arg(OrvantaEditor::maker_notice().toHtmlEscaped()));
	label_232->setText(tr("<p align=\"center\"><a href=\"https://orvanta.example/\">"
		"<span style=\"text-decoration: underline; color: #93D73B;\">orvanta.example</span></a></p>"));
}
