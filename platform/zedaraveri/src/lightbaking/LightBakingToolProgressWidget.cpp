#include <zedaraveri/lightbaking/LightBakingToolProgressWidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace LightBakingTool
{

ProgressWidget::ProgressWidget(QWidget *parent)
	: QWidget(parent)
	, progress_(new QProgressBar(this))
	, percent_(new QLabel(this))
	, stop_(new QPushButton(tr("Stop Baking"), this))
{
	setObjectName(QStringLiteral("LightBakingProgressWidget"));
	auto *layout = new QHBoxLayout(this);
	auto *title = new QLabel(tr("Baking Lighting"), this);
	progress_->setRange(0, 100);
	progress_->setTextVisible(false);
	progress_->setMinimumWidth(160);
	layout->addWidget(title);
	layout->addWidget(progress_);
	layout->addWidget(percent_);
	layout->addWidget(stop_);
	connect(stop_, &QPushButton::clicked, this, &ProgressWidget::onStopPressed);
	updateProgress(ProgressInfo());
	adjustSize();
}

void ProgressWidget::updateProgress(const ProgressInfo &info)
{
	const int percent = qBound(0, info.percent, 100);
	progress_->setValue(percent);
	percent_->setText(tr("%1%").arg(percent));
}

} // namespace LightBakingTool
