#include "ThumbnailsGenerationPopupWidget.h"

#include "PopupSize.h"
#include "PopupTitle.h"

#include <zedaraveri/ProcessingSpinnerWidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ThumbnailsGenerationPopupWidget::ThumbnailsGenerationPopupWidget(QWidget *parent)
	: QWidget(parent)
	, asset_(new QLabel(this))
	, spinner_(new ProcessingSpinnerWidget(this))
{
	setObjectName(QStringLiteral("ThumbnailsGenerationPopupWidget"));
	setAttribute(Qt::WA_StyledBackground);
	setFixedSize(work_popups::POPUP_SIZE);

	auto *layout = new QVBoxLayout(this);
	auto *row = new QHBoxLayout();
	auto *texts = new QVBoxLayout();
	texts->addWidget(work_popups::makeTitle(tr("Thumbnails Generation"), this), 0, Qt::AlignLeft);
	auto *current = new QHBoxLayout();
	current->addWidget(new QLabel(tr("Current Asset:"), this), 0, Qt::AlignLeft);
	asset_->setObjectName(QStringLiteral("asset"));
	current->addWidget(asset_, 0, Qt::AlignLeft);
	texts->addLayout(current);
	row->addLayout(texts);
	row->addWidget(spinner_);
	layout->addLayout(row);
}

void ThumbnailsGenerationPopupWidget::start()
{
	asset_->clear();
	show();
	spinner_->start();
}

void ThumbnailsGenerationPopupWidget::stop()
{
	spinner_->stop();
	hide();
}

void ThumbnailsGenerationPopupWidget::setAssetName(const QString &name)
{
	asset_->setText(name);
}

QString ThumbnailsGenerationPopupWidget::assetName() const
{
	return asset_->text();
}
