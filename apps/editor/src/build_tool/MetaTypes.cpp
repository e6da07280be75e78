#include "build_tool/MetaTypes.h"

#include <zedaraveri/as/AssetMetaTypes.h>

namespace build
{

void register_meta_types()
{
	static const bool registered = [] {
		qRegisterMetaType<Resolution>("build::Resolution");
		qRegisterMetaType<QVector<Resolution>>("QVector<build::Resolution>");
		qRegisterMetaType<Launcher>("build::Launcher");
		qRegisterMetaType<BuildConfiguration>("build::BuildConfiguration");
		qRegisterMetaType<Precision>("build::Precision");
		qRegisterMetaType<VideoDebug>("build::VideoDebug");
		qRegisterMetaType<FullscreenMode>("build::FullscreenMode");
		qRegisterMetaType<Binary>("build::Binary");
		qRegisterMetaType<CopyRuleList>("build::CopyRuleList");
		qRegisterMetaType<AssetWildcardList>("build::AssetWildcardList");
		qRegisterMetaType<Orvanta::Vector<Orvanta::String>>("Orvanta::Vector<Orvanta::String>");
		qRegisterMetaType<Orvanta::OGUID>("Orvanta::OGUID");
		return true;
	}();
	Q_UNUSED(registered);
}

} // namespace build
