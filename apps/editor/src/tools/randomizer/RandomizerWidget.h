#pragma once

#include "tools/randomizer/model/NodeReplacer.h"

#include <QVector>
#include <QWidget>

#include <memory>

namespace randomizer
{
class RandomizerForm;
class RandomizerRow;
} // namespace randomizer

namespace widgets
{
class BuildOnShow;
}

// The "Randomizer" tool window: replaces the selected nodes by nodes drawn at random, by weight,
// from its list of node and mesh assets, each at a random offset, rotation and scale within the
// ranges set, as one undo step; with an empty list it only moves them. Node, mesh and model assets
// dropped on it join the list.
class RandomizerWidget : public QWidget
{
	Q_OBJECT

public:
	explicit RandomizerWidget(QWidget *parent);
	~RandomizerWidget() override;

	// A new row above the list's end. The form is built when the window first shows, or by the first
	// call that needs it (a row, the settings, Replace).
	randomizer::RandomizerRow *addRow();
	const QVector<randomizer::RandomizerRow *> &rows() const { return rows_; }
	// What Replace would use: the ranges, the check box and the rows as they stand.
	randomizer::ReplaceSettings settings() const;
	// Replace, as the button does.
	randomizer::ReplaceOutcome replace();

protected:
	void dragEnterEvent(QDragEnterEvent *event) override;
	void dropEvent(QDropEvent *event) override;

private:
	void build();
	void removeRow(randomizer::RandomizerRow *row);

	std::unique_ptr<randomizer::RandomizerForm> ui_;
	QVector<randomizer::RandomizerRow *> rows_;
	widgets::BuildOnShow *lazy_ = nullptr;
};
