#pragma once

// The combo, list and editor operations of the question bank windows.
