#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

// Calls a function for the events of one type that reach a watched object. It is a child of the
// watched object, so it dies with it.
class EventFilterHelper : public QObject
{
	Q_OBJECT

public:
	enum DestroyBehaviour
	{
		// The helper lives as long as the watched object.
		DESTROY_WITH_WATCHED = 0,
	};

	using Callback = std::function<void(QObject *watched, QEvent *event)>;

	// source: where the request comes from (kept for the caller's bookkeeping only).
	EventFilterHelper(QObject *source, QObject *watched, int destroyBehaviour);

	void addCallback(QEvent::Type type, Callback callback);

protected:
	bool eventFilter(QObject *watched, QEvent *event) override;

private:
	QObject *source_;
	std::vector<std::pair<QEvent::Type, Callback>> callbacks_;
};
