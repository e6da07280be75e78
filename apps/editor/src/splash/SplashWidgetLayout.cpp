#include "SplashWidgetLayout.h"

#include <QDebug>
#include <QWidgetItem>

namespace
{

// Spots in the background picture reserved for the texts.
constexpr int version_right_margin = 229;
constexpr int version_top = 275;
constexpr int text_left = 188;
constexpr int text_width = 710;
constexpr int title_top = 406;
constexpr int notice_top = 485;

} // namespace

SplashWidgetLayout::SplashWidgetLayout(QWidget *parent, QWidget *version, QWidget *title, QWidget *details,
	QWidget *notice)
	: QLayout(parent)
	, version_(new QWidgetItem(version))
	, title_(new QWidgetItem(title))
	, details_(new QWidgetItem(details))
	, notice_(new QWidgetItem(notice))
{
}

// QLayout deletes only the items that count() reports, which is none here.
SplashWidgetLayout::~SplashWidgetLayout()
{
	delete version_;
	delete title_;
	delete details_;
	delete notice_;
}

void SplashWidgetLayout::addItem(QLayoutItem *item)
{
	qWarning("SplashWidgetLayout: extra items are not placed; the item is dropped");
	delete item;
}

int SplashWidgetLayout::count() const
{
	return 0;
}

QLayoutItem *SplashWidgetLayout::itemAt(int) const
{
	return nullptr;
}

QLayoutItem *SplashWidgetLayout::takeAt(int)
{
	return nullptr;
}

QSize SplashWidgetLayout::splash_size()
{
	return QSize(960, 540);
}

QSize SplashWidgetLayout::sizeHint() const
{
	return splash_size();
}

QSize SplashWidgetLayout::minimumSize() const
{
	return splash_size();
}

QSize SplashWidgetLayout::maximumSize() const
{
	return splash_size();
}

void SplashWidgetLayout::setGeometry(const QRect &r)
{
	QLayout::setGeometry(r);

	const QSize version_hint = version_->sizeHint();
	version_->setGeometry(QRect(r.width() - version_right_margin - version_hint.width(), version_top,
		version_hint.width(), version_hint.height()));

	const QRect title_rect(text_left, title_top, text_width, title_->sizeHint().height());
	title_->setGeometry(title_rect);
	// The details line starts on the title's last pixel row (bottom() is top + height - 1).
	details_->setGeometry(QRect(text_left, title_rect.bottom(), text_width, details_->sizeHint().height()));
	notice_->setGeometry(QRect(text_left, notice_top, text_width, notice_->sizeHint().height()));
}
