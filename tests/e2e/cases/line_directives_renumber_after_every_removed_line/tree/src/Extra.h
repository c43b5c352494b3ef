#pragma once
int Extra();
