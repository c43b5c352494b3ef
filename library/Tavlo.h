#pragma once

#include "CmdArgsInterface.h"
#include "DataType.h"
#include "FloatValue.h"
#include "IntValue.h"
#include "ListValue.h"
#include "ParamConstraint.h"
#include "Parameter.h"
#include "Placeholders.h"
#include "StringValue.h"
#include "TavloExceptions.h"
#include "Value.h"
#include "VoidValue.h"
