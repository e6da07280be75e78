#pragma once

#include <zedaraveri/as/Collection.h>

namespace as
{

// Typed view of an asset's import parameters. fromParams reads the names the subclass knows
// (a missing or mistyped one keeps its default); toParams writes them into a collection and
// leaves every other name there as it was, so parameters of other tools survive a round trip.
class ImportParams
{
public:
	virtual ~ImportParams();

	virtual void fromParams(const Collection &params) = 0;
	virtual void toParams(Collection &params) const = 0;
};

} // namespace as
