#include "build_tool/model/LatestTextRelay.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <mutex>

namespace build
{

std::function<void(const QString &)> make_latest_text_relay(QObject *receiver, std::function<void(const QString &)> show)
{
	struct State
	{
		std::mutex mutex;
		QString latest;
		bool pending = false;
	};
	auto state = std::make_shared<State>();
	const QPointer<QObject> guarded(receiver);
	return [state, guarded, show = std::move(show)](const QString &text) {
		{
			std::lock_guard<std::mutex> lock(state->mutex);
			state->latest = text;
			if (state->pending)
				return;
			state->pending = true;
		}
		// Posted to the application, which outlives every receiver: the receiver itself may be
		// deleted on the GUI thread while a worker posts.
		QCoreApplication *application = QCoreApplication::instance();
		if (!application)
			return;
		QMetaObject::invokeMethod(
			application,
			[state, guarded, show] {
				QString latest;
				{
					std::lock_guard<std::mutex> lock(state->mutex);
					latest = std::move(state->latest);
					state->latest.clear();
					state->pending = false;
				}
				if (guarded)
					show(latest);
			},
			Qt::QueuedConnection);
	};
}

} // namespace build
