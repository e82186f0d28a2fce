/*
 * Declares the one function that registers the ads component types.
 */
#pragma once
namespace game {
void RegisterAdsTypes();
}
