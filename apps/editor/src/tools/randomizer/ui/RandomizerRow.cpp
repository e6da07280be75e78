#include "tools/randomizer/ui/RandomizerRow.h"

#include <zedaraveri/AssetWidget.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/AssetReplacerDelegate.h>
#include <zedaraveri/icons/PngIcon.h>

#include <QHBoxLayout>
#include <QIcon>
#include <QSpinBox>
#include <QToolButton>

namespace randomizer
{

RandomizerRow::RandomizerRow(QWidget *owner)
	: container_(new QWidget(owner))
	, asset_(new AssetWidget(container_))
	, delete_(new QToolButton(container_))
	, weight_(new QSpinBox(container_))
{
	auto *layout = new QHBoxLayout(container_);
	layout->setContentsMargins(0, 0, 0, 0);
	const auto filter = as::AssetFilter::create(Orvanta::Vector<int>{as::ASSET_TYPE_NODE, as::ASSET_TYPE_MESH});
	asset_->setFilter(filter);
	asset_->setReplacerDelegate(AssetReplacerDelegateFactory::create(filter));
	delete_->setIcon(icons::pngIcon(QStringLiteral(":/images/icon_delete_cross.png")));
	delete_->setFixedSize(16, 16);
	weight_->setValue(1);
	layout->addWidget(asset_);
	layout->addWidget(weight_);
	layout->addWidget(delete_);
}

Orvanta::OGUID RandomizerRow::guid() const
{
	return asset_->getGUID();
}

int RandomizerRow::weight() const
{
	return weight_->value();
}

} // namespace randomizer
