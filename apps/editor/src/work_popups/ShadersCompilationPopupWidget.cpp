#include "ShadersCompilationPopupWidget.h"

#include "PopupSize.h"
#include "PopupTitle.h"

#include <zedaraveri/ProcessingSpinnerWidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ShadersCompilationPopupWidget::ShadersCompilationPopupWidget(QWidget *parent)
	: QWidget(parent)
	, spinner_(new ProcessingSpinnerWidget(this))
{
	// Spelled so: style sheets name it.
	setObjectName(QStringLiteral("ShaderCompilationPopupWidget"));
	setAttribute(Qt::WA_StyledBackground);
	setFixedSize(work_popups::POPUP_SIZE);

	auto *layout = new QVBoxLayout(this);
	auto *row = new QHBoxLayout();
	row->addWidget(work_popups::makeTitle(tr("Compiling Shaders"), this), 0, Qt::AlignLeft);
	row->addWidget(spinner_);
	layout->addLayout(row);
}

void ShadersCompilationPopupWidget::start()
{
	show();
	spinner_->start();
}

void ShadersCompilationPopupWidget::stop()
{
	spinner_->stop();
	hide();
}
