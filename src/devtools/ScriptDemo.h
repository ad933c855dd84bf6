#pragma once

class Object;

// Builds, hidden, a page on which a developer sees sample texts of the Indian scripts go through their
// fonts and converters. Answers the object to show.
Object& AddScriptDemo(Object& parent);
