#include "tools/placeholder/ToolPlaceholder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

void fillToolPlaceholder(QWidget *window, const QString &objectName, const QString &title)
{
	window->setObjectName(objectName);
	window->setWindowTitle(title);
	window->setWindowFlags(Qt::Tool);
	window->hide();

	auto *layout = new QVBoxLayout(window);
	auto *heading = new QLabel(title, window);
	heading->setObjectName(QStringLiteral("placeholderTitle"));
	QFont font = heading->font();
	font.setBold(true);
	heading->setFont(font);
	auto *notice = new QLabel(
		QCoreApplication::translate("ToolPlaceholder", "This tool is not available yet."), window);
	notice->setObjectName(QStringLiteral("placeholderNotice"));
	notice->setWordWrap(true);
	layout->addWidget(heading);
	layout->addWidget(notice);
	layout->addStretch(1);
}
