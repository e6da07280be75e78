#pragma once

#include <QWidget>

// The randomizer's window: places random variations of nodes.
class RandomizerWidget : public QWidget
{
	Q_OBJECT

public:
	explicit RandomizerWidget(QWidget *parent);
	~RandomizerWidget() override;
};
