#include "PrecompileAllShadersPopupWidget.h"

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/ProcessingSpinnerWidget.h>
#include <zedaraveri/core/MaterialName.h>
#include <zedaraveri/core/TextWidth.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "PopupSize.h"

PrecompileAllShadersPopupWidget::PrecompileAllShadersPopupWidget(EditorSettings *settings, QWidget *parent)
	: QWidget(parent)
	, settings_(settings)
	, turn_off_(new QPushButton(tr("Turn Off Shaders Precompilation"), this))
	, count_(new QLabel(this))
	, material_(new QLabel(this))
	, spinner_(new ProcessingSpinnerWidget(this))
{
	setObjectName(QStringLiteral("PrecompileAllShadersPopupWidget"));
	setFixedSize(work_popups::POPUP_SIZE);

	auto *layout = new QVBoxLayout(this);
	turn_off_->setObjectName(QStringLiteral("turn_off_precompilation"));
	turn_off_->setToolTip(tr("<p>Toggles forced compilation of all shaders in your project on and off.</p><p><font "
							 "color=\"#ff887f\"><b>WARNING!</b></font> <b>Shader cache is required for optimum and "
							 "stable performance. Disabling cache generation, results in a large number of spikes at "
							 "run time!</b></p><p>Performance measurement without the completely generated shaders "
							 "cache makes no sense!</p><p>You can temporarily disable this option, but be sure to "
							 "enable it again before handing over the final build to your customers. Remember, shaders "
							 "cache is generated only once, a shader already cached won't be re-compiled "
							 "again.</p><p>You can also enable additional shader cache generation when creating the "
							 "final build via the <b>Create Build</b> tool.</p>"));
	core::setButtonMinWidth(turn_off_, 10);
	layout->addWidget(turn_off_, 0, Qt::AlignRight);

	auto *row = new QHBoxLayout();
	auto *grid = new QGridLayout();
	count_->setObjectName(QStringLiteral("count"));
	material_->setObjectName(QStringLiteral("material"));
	grid->addWidget(new QLabel(tr("Compiling shaders:"), this), 0, 0, Qt::AlignLeft);
	grid->addWidget(count_, 0, 1, Qt::AlignLeft);
	grid->addWidget(new QLabel(tr("Current material:"), this), 1, 0, Qt::AlignLeft);
	grid->addWidget(material_, 1, 1, Qt::AlignLeft);
	grid->setColumnStretch(1, 1);
	row->addLayout(grid);
	row->addWidget(spinner_);
	layout->addLayout(row);

	connect(turn_off_, &QPushButton::clicked, this, &PrecompileAllShadersPopupWidget::turnOff);
}

void PrecompileAllShadersPopupWidget::start()
{
	count_->clear();
	material_->clear();
	turn_off_->setEnabled(true);
	show();
	spinner_->start();
}

QString PrecompileAllShadersPopupWidget::remainingText(int remaining)
{
	// Two messages, so that English keeps its singular without a translation file of its own and the other
	// languages get their plural forms from the count.
	if (remaining == 1)
		return tr("1 material remaining");
	return tr("%n materials remaining", nullptr, remaining);
}

void PrecompileAllShadersPopupWidget::setProgress(const Orvanta::Ptr<Orvanta::Material> &material, int remaining)
{
	count_->setText(remainingText(remaining));
	QString name = core::utils::getMaterialName(material);
	if (name.isEmpty() && material)
		name = QString::fromLatin1(material->getGUID().makeString().get());
	material_->setText(name);
}

void PrecompileAllShadersPopupWidget::stop()
{
	spinner_->stop();
	hide();
}

void PrecompileAllShadersPopupWidget::turnOff()
{
	// Once per start: the engine follows the option at the next editor update.
	turn_off_->setEnabled(false);
	if (settings_)
		settings_->editor()->setForcePrecompilation(false);
}
