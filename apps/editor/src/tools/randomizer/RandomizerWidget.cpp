#include "tools/randomizer/RandomizerWidget.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <Orvanta/Trace.h>

RandomizerWidget::RandomizerWidget(QWidget *parent)
	: QWidget(parent)
{
	fillToolPlaceholder(this, QStringLiteral("RandomizerWidget"), tr("Randomizer"));
	Orvanta::Trace::record("created RandomizerWidget");
}

RandomizerWidget::~RandomizerWidget()
{
	Orvanta::Trace::record("destroyed RandomizerWidget");
}
