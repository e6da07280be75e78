#pragma once

#include <QObject>

namespace engine
{

// The notifications of the engine loop state (see LoopState).
class LoopStateSignals : public QObject
{
	Q_OBJECT

public:
	using QObject::QObject;

signals:
	// The last stop was released: engine updates may run again.
	void updateReleased();
};

} // namespace engine
