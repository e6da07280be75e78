#include <zedaraveri/lightbaking/LightBakingWidget.h>

#include <Orvanta/BakeLighting.h>

#include <QFormLayout>
#include <QGroupBox>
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

	// The engine fixes these (a bake's result must not depend on timing), so they are shown, not edited.
	auto *settings = new QGroupBox(tr("Bake Settings"), this);
	settings->setToolTip(tr("Fixed by the engine for every bake."));
	auto *form = new QFormLayout(settings);
	auto add_setting = [settings, form](const QString &label, const QString &objectName, int value) {
		auto *field = new QLabel(QString::number(value), settings);
		field->setObjectName(objectName);
		form->addRow(label, field);
	};
	add_setting(tr("Rays per vertex"), QStringLiteral("rays_per_vertex"), Orvanta::BakeLighting::RAYS_PER_VERTEX);
	add_setting(tr("Vertices per frame"), QStringLiteral("vertices_per_frame"), Orvanta::BakeLighting::VERTICES_PER_FRAME);
	layout->addWidget(settings);
	layout->addStretch(1);

	connect(start_stop_, &QPushButton::clicked, this, &LightBakingWidget::start_stop_clicked);
	resetLayout();
}

LightBakingWidget::~LightBakingWidget() = default;

void LightBakingWidget::resetLayout()
{
	progress_->setValue(0);
	progress_->setVisible(Orvanta::BakeLighting::isBaking());
	showState(Orvanta::BakeLighting::isBaking());
}

void LightBakingWidget::update()
{
	showState(Orvanta::BakeLighting::isBaking());
}

void LightBakingWidget::updateProgress(const LightBakingTool::ProgressInfo &info)
{
	progress_->setVisible(info.running || bake_requested_);
	progress_->setValue(qBound(0, info.percent, 100));
	status_->setText(info.running ? tr("Baking: %1%").arg(qBound(0, info.percent, 100)) : QString());
}

void LightBakingWidget::start_stop_clicked(bool start)
{
	const bool baking = Orvanta::BakeLighting::isBaking();
	if (start)
	{
		if (baking)
		{
			showState(true);
			return;
		}
		Orvanta::String error;
		if (!Orvanta::BakeLighting::start(&error))
		{
			status_->setText(QString::fromUtf8(error.get()));
			showState(false);
			return;
		}
		bake_requested_ = true;
		showState(true);
		progress_->setValue(0);
		progress_->setVisible(true);
		emit bakeStartRequested();
		return;
	}
	if (!baking && !bake_requested_)
	{
		showState(false);
		return;
	}
	Orvanta::BakeLighting::stop();
	bake_requested_ = false;
	showState(false);
	progress_->setVisible(false);
	emit bakeStopRequested();
}

void LightBakingWidget::toggleBaking()
{
	start_stop_clicked(!Orvanta::BakeLighting::isBaking());
}

void LightBakingWidget::showState(bool running)
{
	// Called on every engine update: the button is touched only when the state changes, or when a
	// click checked it for a bake that did not start.
	const int state = running ? 1 : 0;
	if (state == shown_state_ && start_stop_->isChecked() == running)
		return;
	shown_state_ = state;
	const QSignalBlocker blocker(start_stop_);
	start_stop_->setChecked(running);
	start_stop_->setText(running ? tr("Stop Baking") : tr("Bake Lighting"));
}
