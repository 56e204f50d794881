#pragma once
// Registers the built-in resources of the (static) library.
void initResources();
