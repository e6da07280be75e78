#pragma once

#include <zedaraveri/as/AssetStorageState.h>

#include <Orvanta/OGUID.h>

namespace deps
{

// Tells whether a referenced GUID names a file: an asset, a runtime of an asset, or any file the
// engine's file system knows by GUID (files of mounted packages among them). Safe on any thread.
class GuidResolver
{
public:
	explicit GuidResolver(as::AssetStorageState state) : state_(std::move(state)) {}

	bool resolves(const Orvanta::OGUID &guid) const;

private:
	as::AssetStorageState state_;
};

} // namespace deps
