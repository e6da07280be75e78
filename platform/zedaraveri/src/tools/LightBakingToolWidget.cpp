#include <zedaraveri/tools/LightBakingToolWidget.h>

#include <QHBoxLayout>
#include <QPushButton>

namespace tools
{

LightBakingToolWidget::LightBakingToolWidget(QWidget *parent)
	: QWidget(parent)
	, build_(new QPushButton(this))
	, options_(new QPushButton(tr("..."), this))
{
	build_->setObjectName(QStringLiteral("bake_lighting"));
	options_->setObjectName(QStringLiteral("light_baking_options"));
	options_->setToolTip(tr("Light Baking Options"));

	auto *layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(0);
	layout->addWidget(build_);
	layout->addWidget(options_);

	connect(build_, &QPushButton::clicked, this, &LightBakingToolWidget::onPressedBuild);
	connect(options_, &QPushButton::clicked, this, &LightBakingToolWidget::onPressedOptions);
	update(false);
}

void LightBakingToolWidget::update(bool running)
{
	running_ = running;
	build_->setText(running ? tr("Stop Baking") : tr("Bake Lighting"));
}

} // namespace tools
