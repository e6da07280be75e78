#pragma once

#include <Orvanta/Engine.h>

#include <QObject>

// The editor's hook into the engine frame, turned into Qt signals.
class EditorLogic : public QObject, public Orvanta::EditorLogic
{
	Q_OBJECT

public:
	explicit EditorLogic(QObject *parent);
	~EditorLogic() override;

	int update() override;
	int shutdown() override;

signals:
	void engineUpdate();
	void engineShutdown();
};
