#pragma once

#include <Orvanta/OGUID.h>

class AssetWidget;
class QSpinBox;
class QToolButton;
class QWidget;

namespace randomizer
{

// One entry of the node list: a container holding, left to right, the asset picker (node and mesh
// assets), the weight (1 at first) and the delete button. The container belongs to the list's
// layout; the row only points at it.
class RandomizerRow
{
public:
	explicit RandomizerRow(QWidget *owner);

	QWidget *container() const { return container_; }
	AssetWidget *asset() const { return asset_; }
	QToolButton *deleteButton() const { return delete_; }
	QSpinBox *weightBox() const { return weight_; }

	Orvanta::OGUID guid() const;
	int weight() const;

private:
	QWidget *container_;
	AssetWidget *asset_;
	QToolButton *delete_;
	QSpinBox *weight_;
};

} // namespace randomizer
