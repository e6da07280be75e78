#include <zedaraveri/engine/EngineGuiWindow.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/WidgetButton.h>
#include <Orvanta/WidgetEditLine.h>
#include <Orvanta/WidgetLabel.h>
#include <Orvanta/WidgetListBox.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace OrvantaEditor
{

namespace
{

QRect rectOf(const Orvanta::Widget &widget)
{
	return QRect(widget.getPositionX(), widget.getPositionY(), widget.getWidth(), widget.getHeight());
}

QString textOf(const Orvanta::String &text)
{
	return QString::fromUtf8(text.get());
}

void paintWidget(QPainter &painter, const QPalette &palette, const Orvanta::Widget &widget,
	const Orvanta::Widget *focus)
{
	const QRect rect = rectOf(widget);
	painter.setPen(palette.color(widget.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
	if (const auto *label = dynamic_cast<const Orvanta::WidgetLabel *>(&widget))
	{
		painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, textOf(label->getText()));
	}
	else if (const auto *button = dynamic_cast<const Orvanta::WidgetButton *>(&widget))
	{
		painter.fillRect(rect, palette.button());
		painter.drawRect(rect.adjusted(0, 0, -1, -1));
		painter.drawText(rect, Qt::AlignCenter, textOf(button->getText()));
	}
	else if (const auto *edit = dynamic_cast<const Orvanta::WidgetEditLine *>(&widget))
	{
		painter.fillRect(rect, palette.base());
		painter.drawRect(rect.adjusted(0, 0, -1, -1));
		QString text = textOf(edit->getText());
		if (focus == &widget)
			text += QLatin1Char('|');
		painter.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
	}
	else if (const auto *list = dynamic_cast<const Orvanta::WidgetListBox *>(&widget))
	{
		painter.fillRect(rect, palette.base());
		painter.drawRect(rect.adjusted(0, 0, -1, -1));
		painter.save();
		painter.setClipRect(rect);
		// Rows below the list's edge are clipped anyway: a long track must not cost a paint per key.
		const int visible_rows = std::max(0, (rect.height() - 2) / Orvanta::WidgetListBox::ROW_HEIGHT + 1);
		for (int row = 0; row < std::min(list->getNumItems(), visible_rows); ++row)
		{
			const QRect line(rect.x() + 2, rect.y() + 2 + row * Orvanta::WidgetListBox::ROW_HEIGHT, rect.width() - 4,
				Orvanta::WidgetListBox::ROW_HEIGHT);
			if (row == list->getCurrentItem())
			{
				painter.fillRect(line, palette.highlight());
				painter.setPen(palette.color(QPalette::HighlightedText));
			}
			else
				painter.setPen(palette.color(QPalette::Text));
			painter.drawText(line.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, textOf(list->getItemText(row)));
		}
		painter.restore();
	}
	for (int i = 0; i < widget.getNumChildren(); ++i)
		paintWidget(painter, palette, *widget.getChild(i), focus);
}

} // namespace

EngineGuiWindow::EngineGuiWindow(QWidget *parent, EditorLogic *logic)
	: QWidget(parent)
	, gui_(Orvanta::Gui::create())
{
	setFocusPolicy(Qt::StrongFocus);
	if (!logic)
		logic = depr::g.editorLogic;
	if (logic)
		logic->addUpdateStep(this, [this] { engineUpdate(); });
}

EngineGuiWindow::~EngineGuiWindow() = default;

void EngineGuiWindow::engineUpdate()
{
	refresh();
}

void EngineGuiWindow::refresh()
{
	if (painted_revision_ == Orvanta::Widget::getRevision())
		return;
	gui_->arrange();
	painted_revision_ = Orvanta::Widget::getRevision();
	update();
}

void EngineGuiWindow::paintEvent(QPaintEvent *)
{
	refresh();
	QPainter painter(this);
	painter.fillRect(rect(), palette().window());
	const Orvanta::Ptr<Orvanta::Widget> focus = gui_->getFocus();
	paintWidget(painter, palette(), *gui_, focus.get());
}

void EngineGuiWindow::focusInEvent(QFocusEvent *event)
{
	QWidget::focusInEvent(event);
	emit focusIn();
}

void EngineGuiWindow::resizeEvent(QResizeEvent *event)
{
	QWidget::resizeEvent(event);
	gui_->setSize(width(), height());
	refresh();
}

void EngineGuiWindow::mousePressEvent(QMouseEvent *event)
{
	if (event->button() != Qt::LeftButton)
		return QWidget::mousePressEvent(event);
	gui_->mousePress(event->pos().x(), event->pos().y());
	refresh();
}

void EngineGuiWindow::mouseReleaseEvent(QMouseEvent *event)
{
	if (event->button() != Qt::LeftButton)
		return QWidget::mouseReleaseEvent(event);
	gui_->mouseRelease(event->pos().x(), event->pos().y());
	refresh();
}

void EngineGuiWindow::keyPressEvent(QKeyEvent *event)
{
	int key = 0;
	switch (event->key())
	{
	case Qt::Key_Backspace: key = Orvanta::Widget::GUI_KEY_BACKSPACE; break;
	case Qt::Key_Return:
	case Qt::Key_Enter: key = Orvanta::Widget::GUI_KEY_RETURN; break;
	case Qt::Key_Escape: key = Orvanta::Widget::GUI_KEY_ESC; break;
	default: break;
	}
	const QString text = event->text();
	const unsigned int unicode = text.isEmpty() ? 0u : text.at(0).unicode();
	if (!gui_->getFocus() || (key == 0 && unicode < 32))
		return QWidget::keyPressEvent(event);
	gui_->keyPress(key, unicode);
	refresh();
}

} // namespace OrvantaEditor
