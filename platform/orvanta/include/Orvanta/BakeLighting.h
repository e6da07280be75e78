#pragma once

namespace Orvanta
{

class BakeLighting
{
public:
	static bool isBaking();
};

} // namespace Orvanta
