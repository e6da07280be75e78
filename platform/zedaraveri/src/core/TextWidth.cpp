#include <zedaraveri/core/TextWidth.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace core
{

int calculateTextWidth(const QWidget *widget, const QString &text)
{
	if (!widget)
		return 0;
	const QFontMetrics metrics(widget->font());
	int width = 0;
	for (const QString &line : text.split(QLatin1Char('\n')))
		width = std::max(width, metrics.horizontalAdvance(line));
	return width;
}

void setButtonMinWidth(QAbstractButton *button, int margin)
{
	if (button)
		button->setMinimumWidth(calculateTextWidth(button, button->text()) + margin);
}

void ensureTextVisible(QAbstractButton *button)
{
	// The room a push button's frame and padding take around its text in the editor's styles.
	const int framePadding = 24;
	if (button)
		button->setMinimumWidth(qMax(button->minimumWidth(), calculateTextWidth(button, button->text()) + framePadding));
}

} // namespace core
