#include <build_tool_core/OptionsSaver.h>

#include <build_tool_core/OptionsLoad.h>
#include <build_tool_core/UserOptions.h>

#include <QTimer>

namespace build
{

OptionsSaver::OptionsSaver(UserOptions &options, const QString &options_file, QObject *parent)
	: QObject(parent)
	, options_(options)
	, options_file_(options_file)
{
	connection_ = options_.EventInvokerMadeDirty.connect([this] {
		if (pending_)
			return;
		pending_ = true;
		QTimer::singleShot(0, this, [this] { save(); });
	});
}

OptionsSaver::~OptionsSaver()
{
	options_.EventInvokerMadeDirty.disconnect(connection_);
}

void OptionsSaver::flush()
{
	if (pending_)
		save();
}

void OptionsSaver::save()
{
	if (!pending_)
		return;
	pending_ = false;
	emit saved(save_user_options(options_, options_file_));
}

} // namespace build
