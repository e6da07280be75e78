#pragma once

#include <QLabel>
#include <QString>

namespace work_popups
{

// A busy popup's title: its own font at 13 points.
inline QLabel *makeTitle(const QString &text, QWidget *parent)
{
	auto *title = new QLabel(text, parent);
	title->setObjectName(QStringLiteral("title"));
	QFont font = title->font();
	font.setPointSize(13);
	title->setFont(font);
	return title;
}

} // namespace work_popups
