#include <zedaraveri/NotifyWidget.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

const int margin = 10;
const int iconSize = 32;

QStyle::StandardPixmap iconOf(int type)
{
	switch (type)
	{
	case NotifyWidget::TYPE_SUCCESS:
		return QStyle::SP_DialogApplyButton;
	case NotifyWidget::TYPE_WARNING:
		return QStyle::SP_MessageBoxWarning;
	case NotifyWidget::TYPE_ERROR:
		return QStyle::SP_MessageBoxCritical;
	default:
		return QStyle::SP_MessageBoxInformation;
	}
}

} // namespace

NotifyWidget::NotifyWidget(int type, const QString &title, const QString &body, QWidget *parent)
	: QFrame(parent)
	, type_(type)
{
	setObjectName(QStringLiteral("NotifyWidget"));
	setAttribute(Qt::WA_StyledBackground);
	// Dark whatever the theme, so that callers' "color: white" widgets read well on it.
	setStyleSheet(QStringLiteral("#NotifyWidget { background-color: #262a30; border: 1px solid #4a505a; "
								 "border-radius: 4px; } #NotifyWidget QLabel { color: white; }"));
	setMaximumWidth(420);

	auto *icon = new QLabel(this);
	icon->setObjectName(QStringLiteral("icon"));
	icon->setPixmap(style()->standardIcon(iconOf(type)).pixmap(iconSize, iconSize));
	title_ = new QLabel(title, this);
	title_->setObjectName(QStringLiteral("title"));
	title_->setTextFormat(Qt::PlainText);
	QFont bold = title_->font();
	bold.setBold(true);
	title_->setFont(bold);
	body_ = new QLabel(body, this);
	body_->setObjectName(QStringLiteral("body"));
	body_->setTextFormat(Qt::RichText);
	body_->setWordWrap(true);
	// The texts are part of the surface: a click on them is a click on the notification.
	for (QLabel *label : {icon, title_, body_})
		label->setAttribute(Qt::WA_TransparentForMouseEvents);

	extra_ = new QVBoxLayout;
	auto *texts = new QVBoxLayout;
	texts->addWidget(title_);
	texts->addWidget(body_);
	texts->addLayout(extra_);
	auto *row = new QHBoxLayout(this);
	row->addWidget(icon, 0, Qt::AlignTop);
	row->addLayout(texts, 1);

	if (parent)
		parent->installEventFilter(this);
}

QString NotifyWidget::title() const
{
	return title_->text();
}

QString NotifyWidget::body() const
{
	return body_->text();
}

void NotifyWidget::mousePressEvent(QMouseEvent *event)
{
	// Taken, so that the release comes here too.
	event->accept();
}

void NotifyWidget::mouseReleaseEvent(QMouseEvent *event)
{
	if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
		emit clicked();
	QFrame::mouseReleaseEvent(event);
}

void NotifyWidget::showEvent(QShowEvent *event)
{
	QFrame::showEvent(event);
	place();
}

bool NotifyWidget::eventFilter(QObject *watched, QEvent *event)
{
	if (watched == parentWidget() && event->type() == QEvent::Resize)
		place();
	return QFrame::eventFilter(watched, event);
}

void NotifyWidget::place()
{
	QWidget *parent = parentWidget();
	if (!parent)
		return;
	adjustSize();
	move(parent->width() - width() - margin, parent->height() - height() - margin);
}
