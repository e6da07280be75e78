#pragma once

#include <QObject>

namespace widgets
{

// The signal side of a treemap's selection: its owner connects the scene's selectionChanged here.
class TreemapSelectionBase : public QObject
{
	Q_OBJECT

public:
	explicit TreemapSelectionBase(QObject *parent = nullptr);
	~TreemapSelectionBase() override;

signals:
	void selectionChanged();
};

} // namespace widgets
