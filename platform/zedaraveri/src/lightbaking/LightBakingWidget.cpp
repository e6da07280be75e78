#include <zedaraveri/lightbaking/LightBakingWidget.h>

#include <Orvanta/BakeLighting.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

LightBakingWidget::LightBakingWidget(CacheDirFunction cacheDir, NodeTest nodeTest, QWidget *parent)
	: QWidget(parent)
	, cache_dir_(std::move(cacheDir))
	, node_test_(std::move(nodeTest))
{
	setObjectName(QStringLiteral("LightBakingWidget"));
	setWindowTitle(tr("Light Baking"));
	hide();

	auto *layout = new QVBoxLayout(this);
	start_stop_ = new QPushButton(this);
	start_stop_->setObjectName(QStringLiteral("start_stop"));
	start_stop_->setCheckable(true);
	progress_ = new QProgressBar(this);
	progress_->setRange(0, 100);
	status_ = new QLabel(this);
	layout->addWidget(start_stop_);
	layout->addWidget(progress_);
	layout->addWidget(status_);
	layout->addStretch(1);

	connect(start_stop_, &QPushButton::clicked, this, &LightBakingWidget::start_stop_clicked);
	resetLayout();
}

LightBakingWidget::~LightBakingWidget() = default;

void LightBakingWidget::resetLayout()
{
	progress_->setValue(0);
	progress_->setVisible(bake_requested_);
	showState(bake_requested_);
}

void LightBakingWidget::update()
{
	showState(bake_requested_ || Orvanta::BakeLighting::isBaking());
}

void LightBakingWidget::updateProgress(const LightBakingTool::ProgressInfo &info)
{
	progress_->setVisible(info.running || bake_requested_);
	progress_->setValue(qBound(0, info.percent, 100));
	status_->setText(info.running ? tr("Baking: %1%").arg(qBound(0, info.percent, 100)) : QString());
}

void LightBakingWidget::start_stop_clicked(bool start)
{
	if (start == bake_requested_)
	{
		showState(start);
		return;
	}
	bake_requested_ = start;
	showState(start);
	progress_->setVisible(start);
	if (start)
		emit bakeStartRequested();
	else
		emit bakeStopRequested();
}

void LightBakingWidget::toggleBaking()
{
	start_stop_clicked(!bake_requested_);
}

void LightBakingWidget::showState(bool running)
{
	// Called on every engine update: the button is touched only when the state changes.
	const int state = running ? 1 : 0;
	if (state == shown_state_)
		return;
	shown_state_ = state;
	const QSignalBlocker blocker(start_stop_);
	start_stop_->setChecked(running);
	start_stop_->setText(running ? tr("Stop") : tr("Start"));
}
