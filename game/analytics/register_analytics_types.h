/*
 * Declares the single entry point that registers the analytics types.
 */
#pragma once
namespace game {
void RegisterAnalyticsTypes();
}
