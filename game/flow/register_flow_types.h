/*
 * Declares the single call that registers the flow types.
 */
#pragma once
namespace game {
void RegisterFlowTypes();
}
